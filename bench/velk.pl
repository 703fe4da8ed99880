#!/usr/bin/perl
# The ad hoc way to do what velk does for a single table of "p" patterns: one alternation regex,
# longest patterns first, and a hash of replacements.
#
#   velk.pl patfile infile outfile
#
# Understands only what the benchmark tables use: "@patterns 0" and lines "pattern" p "text"
# with the escapes \" \\ and \hXX.
use strict;
use warnings;

my ($patfile, $infile, $outfile) = @ARGV;
sub unquote {
    my ($s) = @_;
    $s =~ s/\\(?:h([0-9A-Fa-f]{1,2})|(.))/defined $1 ? chr(hex $1) : $2/ge;
    return $s;
}
my %text;
open my $pf, '<:raw', $patfile or die "can't open $patfile\n";
while (<$pf>) {
    next unless /^\s*"((?:[^"\\]|\\.)*)"\s*p\s*"((?:[^"\\]|\\.)*)"/;
    my $pattern = unquote($1);
    $text{$pattern} = unquote($2) unless exists $text{$pattern};
}
close $pf;
my $alternation = join '|', map { quotemeta } sort { length $b <=> length $a } keys %text;
my $regex = qr/($alternation)/;

open my $in, '<:raw', $infile or die "can't open $infile\n";
local $/;
my $data = <$in>;
close $in;
$data =~ s/$regex/$text{$1}/g;
open my $out, '>:raw', $outfile or die "can't create $outfile\n";
print $out $data;
close $out;
