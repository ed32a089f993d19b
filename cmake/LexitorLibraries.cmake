# The program's libraries: one per subsystem folder and kind (logic, windows).
#
# lexitor_library(<name> FOLDERS <folder>... LINKS <library>...)
#   A static library of the sources directly in the folders (paths below src/), without a
#   program's main.cpp that may lie beside them. LINKS names
#   the libraries it builds on (Qt and the other libraries below it); dependencies run one
#   way only. A source of the library may include headers of its own folders and of the
#   libraries it builds on, directly or through them, and no others: lexitor_include_check
#   (below) fails the build before anything is compiled when a source includes any other
#   header of the program.
#
# lexitor_include_check()
#   Called once after every library is declared: writes the allowed folders of each library
#   and adds the check that all libraries wait for.

function(lexitor_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES LEXITOR_FOLDERS "${ARG_FOLDERS}" LEXITOR_SOURCES "${sources}")
  set_property(GLOBAL APPEND PROPERTY LEXITOR_LIBRARIES ${name})
endfunction()

# The folders whose headers the sources of library may include: its own and those of every
# library it builds on, directly or through others. A library that builds on itself through
# others stops the configuration: dependencies run one way.
function(lexitor_allowed_folders library out)
  get_property(libraries GLOBAL PROPERTY LEXITOR_LIBRARIES)
  get_target_property(own ${library} LEXITOR_FOLDERS)
  get_target_property(pending ${library} LINK_LIBRARIES)
  set(folders ${own})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current STREQUAL library)
      message(FATAL_ERROR "${library} builds on itself through the libraries it links.")
    endif()
    if(current IN_LIST seen OR NOT current IN_LIST libraries)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(own ${current} LEXITOR_FOLDERS)
    list(APPEND folders ${own})
    get_target_property(links ${current} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

function(lexitor_include_check)
  get_property(libraries GLOBAL PROPERTY LEXITOR_LIBRARIES)
  set(rules "# Written by CMake: each library's folders and the folders it may include from.\n")
  set(all_sources)
  set(all_folders)
  foreach(library ${libraries})
    get_target_property(own ${library} LEXITOR_FOLDERS)
    get_target_property(sources ${library} LEXITOR_SOURCES)
    lexitor_allowed_folders(${library} allowed)
    string(APPEND rules "set(LIBRARY_${library}_FOLDERS \"${own}\")\n")
    string(APPEND rules "set(LIBRARY_${library}_ALLOWED \"${allowed}\")\n")
    list(APPEND all_sources ${sources})
    list(APPEND all_folders ${own})
  endforeach()
  string(APPEND rules "set(LIBRARIES \"${libraries}\")\nset(PROGRAM_FOLDERS \"${all_folders}\")\n")
  set(rules_file ${CMAKE_BINARY_DIR}/include-rules.cmake)
  file(CONFIGURE OUTPUT ${rules_file} CONTENT "${rules}")

  set(stamp ${CMAKE_BINARY_DIR}/include-check.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${rules_file} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${all_sources} ${rules_file} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking that every library includes only headers of the libraries it builds on"
    VERBATIM)
  add_custom_target(lexitor_include_check DEPENDS ${stamp})
  foreach(library ${libraries})
    add_dependencies(${library} lexitor_include_check)
  endforeach()
endfunction()
