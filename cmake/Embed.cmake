# Embedding files into a target (filled in with the embedded-file registry).
