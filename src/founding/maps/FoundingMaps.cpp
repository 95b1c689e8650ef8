// The library holds only the generated founding-document path-prefix map.
