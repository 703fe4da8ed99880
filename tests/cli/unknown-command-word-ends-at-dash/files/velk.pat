@foo-bar
