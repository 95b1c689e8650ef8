// The library holds only the generated court-form path-prefix map.
