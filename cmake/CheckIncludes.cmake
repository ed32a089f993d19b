# Run by the build (cmake -DRULES=... -DSOURCE_ROOT=... -P CheckIncludes.cmake): every
# #include "..." of a library's sources that names a header of the program must lie in one
# of the folders the library may include from (RULES, written by lexitor_include_check).
# Any other include fails with the file, the header and the library.
cmake_minimum_required(VERSION 3.25)
include(${RULES})

set(violations)
foreach(library ${LIBRARIES})
  foreach(folder ${LIBRARY_${library}_FOLDERS})
    file(GLOB sources ${SOURCE_ROOT}/${folder}/*.cpp ${SOURCE_ROOT}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$") # a program, not part of the library
    foreach(source ${sources})
      file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        if(EXISTS ${SOURCE_ROOT}/${folder}/${header})
          # Named from the source's own folder ("X.h", "widgets/X.h").
          get_filename_component(full ${SOURCE_ROOT}/${folder}/${header} ABSOLUTE)
          file(RELATIVE_PATH header ${SOURCE_ROOT} ${full})
        endif()
        get_filename_component(header_folder ${header} DIRECTORY)
        if(header_folder IN_LIST PROGRAM_FOLDERS AND NOT header_folder IN_LIST LIBRARY_${library}_ALLOWED)
          file(RELATIVE_PATH shown ${SOURCE_ROOT} ${source})
          list(APPEND violations "  ${shown} includes ${header}: ${library} does not build on ${header_folder}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" text)
  message(FATAL_ERROR "Includes against the direction of the libraries:\n${text}\n"
                      "Move the shared piece into a lower library, or link the library (see ARCHITECTURE.md).")
endif()
