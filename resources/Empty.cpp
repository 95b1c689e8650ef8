// The library holds only embedded resources.
