# Includes point down the layers only. Run as
#   cmake -DTRV_SRC=<source folder> -P Schichten.cmake
# Every `#include "folder/..."` of a file under TRV_SRC is checked against the layer of the
# folder the file lives in (a subfolder belongs to its top folder); an include of a higher
# layer is named and the script fails. The room simulation (`sim`) stands apart: it uses the
# platform and the kernel only, and nothing of the program includes it.

cmake_minimum_required(VERSION 3.25)

if(NOT TRV_SRC OR NOT IS_DIRECTORY "${TRV_SRC}")
  message(FATAL_ERROR "TRV_SRC must name the source folder")
endif()
get_filename_component(TRV_SRC "${TRV_SRC}" ABSOLUTE)

# Bottom to top; folders of one entry (joined by a comma) share a layer.
set(layers
  "platform,kernel"
  model
  sheet
  envelope
  zones
  services
  calc
  charts
  results
  report
  certificate
  roadmap
  exchange
  project
  app)

set(rank 0)
foreach(entry IN LISTS layers)
  string(REPLACE "," ";" folders "${entry}")
  foreach(folder IN LISTS folders)
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE files RELATIVE "${TRV_SRC}" "${TRV_SRC}/*.h" "${TRV_SRC}/*.hpp" "${TRV_SRC}/*.cpp" "${TRV_SRC}/*.cc")
list(SORT files)
set(violations "")
set(unplaced "")
set(count 0)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" from "${file}")
  if(NOT DEFINED rank_${from} AND NOT from STREQUAL "sim")
    # A folder the order does not name would escape the check: give it its place first.
    if(NOT from STREQUAL file AND NOT from IN_LIST unplaced)
      list(APPEND unplaced ${from})
      string(APPEND violations "  ${from}/: the folder has no place in the layer order\n")
      math(EXPR count "${count} + 1")
    endif()
    continue()
  endif()
  file(STRINGS "${TRV_SRC}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" to "${line}")
    string(STRIP "${line}" shown)
    set(wrong FALSE)
    if(from STREQUAL "sim")
      if(NOT to STREQUAL "sim" AND NOT to STREQUAL "platform" AND NOT to STREQUAL "kernel")
        set(wrong TRUE)
      endif()
    elseif(to STREQUAL "sim")
      set(wrong TRUE)
    elseif(DEFINED rank_${to})
      if(rank_${to} GREATER rank_${from})
        set(wrong TRUE)
      endif()
    elseif(IS_DIRECTORY "${TRV_SRC}/${to}")
      set(wrong TRUE)
    endif()
    if(wrong)
      string(APPEND violations "  ${file}: ${shown} (${from} -> ${to})\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR "${count} place(s) break the layer order:\n${violations}")
endif()
message(STATUS "Every include points down the layers.")
