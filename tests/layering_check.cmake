# Checks the includes of every file under SOURCE_DIR (src/) against the layer table below.
# Run: cmake -DSOURCE_DIR=<src folder> -P layering_check.cmake; fails naming each file and include.

# The folders of src/, lowest first. A folder includes only itself and the folders listed before it;
# a sub-folder counts as its parent for the order. The columns say where Qt and GL headers may
# appear; a folder without Qt (GL) includes nothing from a folder with Qt (GL), so neither leaks in
# through one of our headers.
set(layers
  # folder          Qt  GL
  "platform         -   -"
  "platform/qt      Qt  GL"
  "base             -   -"
  "storage          -   -"
  "catalogue        -   -"
  "mesh             -   -"
  "elements         -   -"
  "planning         -   -"
  "scene            -   GL"
  "scene/windows    Qt  GL"
  "ui               Qt  GL"
  "ui/model         -   -"
  "meshbuild        -   -"
  "seriesmesh       -   -"
  "cabinet          -   -"
  "output           -   -"
  "output/windows   Qt  GL"
  "app              Qt  GL")
# Generated headers, included without a folder, and the folder they count as.
set(generated_headers "catalogue_texts.h=catalogue")

# Qt and GL headers, as <...> includes.
set(headers_Qt "^(Q[A-Za-z]|qt)")
set(headers_GL "^(GL/|GLES|KHR/|EGL/)")

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "Give the source folder to check: -DSOURCE_DIR=<folder> (got '${SOURCE_DIR}')")
endif()

set(rows "")
set(rank -1)
foreach(row IN LISTS layers)
  if(NOT row MATCHES "^([a-z_/]+) +(Qt|-) +(GL|-)$")
    message(FATAL_ERROR "Bad row in the layer table: '${row}'")
  endif()
  set(folder "${CMAKE_MATCH_1}")
  set("Qt_${folder}" "${CMAKE_MATCH_2}")
  set("GL_${folder}" "${CMAKE_MATCH_3}")
  if(NOT folder MATCHES "/")
    math(EXPR rank "${rank} + 1")
    list(APPEND top_folders "${folder}")
  endif()
  list(APPEND rows "${folder}")
  set("rank_${folder}" ${rank})
endforeach()

# The table row of a path below src/: its longest folder prefix, or "" when none matches.
function(row_of path out)
  set(best "")
  foreach(row IN LISTS rows)
    string(LENGTH "${row}" length)
    string(LENGTH "${best}" best_length)
    if((path MATCHES "^${row}/") AND length GREATER best_length)
      set(best "${row}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The top-level folders that a file of row `row` may include.
function(allowed_of row out)
  set(allowed "")
  foreach(folder IN LISTS top_folders)
    if(rank_${folder} LESS_EQUAL rank_${row})
      list(APPEND allowed "${folder}")
    endif()
  endforeach()
  string(REPLACE ";" ", " allowed "${allowed}")
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

set(offenders "")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.inc")
list(SORT files)
foreach(file IN LISTS files)
  row_of("${file}" row)
  if(NOT row)
    list(APPEND offenders "  ${file}: its folder is not in the layer table")
    continue()
  endif()
  allowed_of("${row}" allowed)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "include[ \t]*(<([^>]*)>|\"([^\"]*)\")")
      continue()
    endif()
    set(written "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
    set(where "  ${file}: #include ${written}")
    # Standard and third-party headers are no folder includes; only Qt and GL are kept in place.
    if(written MATCHES "^<")
      foreach(library Qt GL)
        if(name MATCHES "${headers_${library}}" AND NOT ${library}_${row} STREQUAL library)
          list(APPEND offenders "${where}: a ${library} header in ${row}, which stays free of ${library}")
        endif()
      endforeach()
      continue()
    endif()
    set(target "")
    foreach(entry IN LISTS generated_headers)
      if(entry MATCHES "^(.*)=(.*)$" AND name STREQUAL CMAKE_MATCH_1)
        set(target "${CMAKE_MATCH_2}")
      endif()
    endforeach()
    if(NOT target)
      row_of("${name}" target)
    endif()
    if(NOT target)
      list(APPEND offenders "${where}: names no folder of the layer table")
    elseif(rank_${target} GREATER rank_${row})
      list(APPEND offenders "${where}: ${target} is above ${row} (${row} includes ${allowed})")
    else()
      foreach(library Qt GL)
        if(${library}_${target} STREQUAL library AND NOT ${library}_${row} STREQUAL library)
          list(APPEND offenders "${where}: ${target} uses ${library}, ${row} stays free of it")
          break()
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(offenders)
  list(LENGTH offenders count)
  string(REPLACE ";" "\n" text "${offenders}")
  message(FATAL_ERROR "Layering violations in ${SOURCE_DIR} (${count}):\n${text}\n")
endif()
list(LENGTH files count)
message(STATUS "Layering: ${count} files in ${SOURCE_DIR} keep to the layer table")
