# Run as a script in the built assets' folder: lists its files, so that the client can tell at once when one is missing.
file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
list(REMOVE_ITEM files manifest.txt)
list(JOIN files "\n" lines)
file(WRITE manifest.txt "${lines}\n")
