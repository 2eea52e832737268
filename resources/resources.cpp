// The library holds the compiled-in resources only.
