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
# The order inside a folder of the table: its sub-folders, lowest first, "." for the files directly in it.
# A file of one sub-folder includes from its own sub-folder and those listed before it; a deeper folder
# counts as the sub-folder it lies in. The bottom is the folder's core (with its hook table), the
# families stand above it, its wiring (dispatchers, class registry, hook installs) at the top. A folder
# without a row here has no order yet and is not checked inside.
set(orders
  # folder     sub-folders, lowest first
  "platform    . drawing files net desktop qt"
  "base        . text"
  "meshbuild   . beds chests corner doors shelves wall dispatch"
  "seriesmesh  . tesk3 olvena palvo tolva2 dispatch"
  "catalogue   . search tesk3 services file wiring"
  "mesh        core lookups shapes handles interior doors bodies"
  "elements    core articles zubehoer symbol general ambrix fennor palvo tesk3 wiring"
  "planning    . room kranz chains serien file wiring"
  "cabinet     . layouts"
  "output      . symbols plan2d windows"
  "scene       . textures opengl room camera drawing services windows"
  "ui          model . assistant dialogs plan view panels mainwin"
  "ui/model    . mainwin panels dialogs plan view"
  "ui/model/panels . pickers tesk3 tolva2 ambrix palvo quenta spezial dispatch")
# Generated headers, included without a folder, and the folder they count as.
set(generated_headers "catalogue_texts.h=catalogue")

# Qt and GL headers, as <...> includes.
set(headers_Qt "^(Q[A-Za-z]|qt)")
set(headers_GL "^(GL/|GLES|KHR/|EGL/)")

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "Give the source folder to check: -DSOURCE_DIR=<folder> (got '${SOURCE_DIR}')")
endif()
# A relative folder is taken from the working folder (the globs below would find nothing in it).
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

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

set(ordered_folders "")
foreach(row IN LISTS orders)
  if(NOT row MATCHES "^([a-z_/]+) +([a-z0-9_. ]+)$")
    message(FATAL_ERROR "Bad row in the order table: '${row}'")
  endif()
  set(folder "${CMAKE_MATCH_1}")
  string(REGEX REPLACE " +" ";" subs "${CMAKE_MATCH_2}")
  list(APPEND ordered_folders "${folder}")
  set("order_${folder}" "${subs}")
endforeach()

# The sub-folder of `folder` that a path below src/ lies in: "." for a file directly in it, "" when the
# path is not below it.
function(sub_folder_of path folder out)
  set(sub "")
  if(path MATCHES "^${folder}/([^/]+)(/.*)?$")
    if(CMAKE_MATCH_2)
      set(sub "${CMAKE_MATCH_1}")
    else()
      set(sub ".")
    endif()
  endif()
  set(${out} "${sub}" PARENT_SCOPE)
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
  # The ordered folders this file lies in, and its sub-folder's place in each.
  set(file_orders "")
  foreach(folder IN LISTS ordered_folders)
    sub_folder_of("${file}" "${folder}" sub)
    if(NOT sub)
      continue()
    endif()
    list(FIND "order_${folder}" "${sub}" place)
    if(place LESS 0)
      list(APPEND offenders "  ${file}: ${sub} is not in the order of ${folder}")
    else()
      list(APPEND file_orders "${folder}")
      set("place_${folder}" ${place})
      set("sub_${folder}" "${sub}")
    endif()
  endforeach()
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
      foreach(folder IN LISTS file_orders)
        sub_folder_of("${name}" "${folder}" sub)
        list(FIND "order_${folder}" "${sub}" place)
        if(sub AND place GREATER place_${folder})
          # The sub-folders this one may include: itself and those before it.
          list(SUBLIST "order_${folder}" 0 ${place_${folder}} below)
          list(APPEND below "${sub_${folder}}")
          string(REPLACE ";" ", " below "${below}")
          list(APPEND offenders
               "${where}: ${sub} is above ${sub_${folder}} in the order of ${folder} (${sub_${folder}} includes ${below})")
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
if(count EQUAL 0)
  message(FATAL_ERROR "No source files under ${SOURCE_DIR}")
endif()
message(STATUS "Layering: ${count} files in ${SOURCE_DIR} keep to the layer table")
