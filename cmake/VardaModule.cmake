# One static library per source folder. Sources are collected from the
# folder (recursively) so adding a class needs no edit of the build files.
set(VARDA_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# The Qt headers are compiled once and every library reuses them: each
# precompiled header is some 300 MB, and one a library filled most of the
# build folder. Every library sees the same Qt modules and definitions, so
# one serves them all.
add_library(varda_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp)
target_link_libraries(varda_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Network
                      Qt6::SerialPort Qt6::PrintSupport)
target_compile_options(varda_pch PRIVATE ${VARDA_WARNINGS})
target_precompile_headers(varda_pch PRIVATE <QtCore> <QtGui> <QtWidgets> <QtSql>)

function(varda_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
  foreach(_sub ${ARG_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "^${ARG_DIR}/${_sub}/")
  endforeach()
  set(_all ${_src})
  list(FILTER _src INCLUDE REGEX "\\.(cpp|qrc)$")
  if(NOT _src)
    # A folder whose classes are not written yet still links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${_all})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VARDA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM varda_pch)
endfunction()
