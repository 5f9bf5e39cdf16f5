# cmake -DDIR=... -DPATTERN=... -P RemoveOld.cmake: removes the files in DIR
# whose names match PATTERN (a glob).
file(GLOB old "${DIR}/${PATTERN}")
if(old)
  file(REMOVE ${old})
endif()
