// The one search over sorted places that the package and the playground share: the traces'
// columns, and the playground's marks between bytes and characters.

/** The last index whose value in the ascending `values` is at most `at`; -1 when none is. */
export function lastAtOrBefore(values, at) {
  let low = 0;
  let high = values.length;
  while (low < high) {
    const mid = (low + high) >>> 1;
    if (values[mid] <= at) low = mid + 1;
    else high = mid;
  }
  return low - 1;
}
