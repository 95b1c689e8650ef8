// Replaced as the model modules arrive.
