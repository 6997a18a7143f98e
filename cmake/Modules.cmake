# orchard_module(<target> <folder> [USES <target>...] [PRIVATE <target>...])
#
# Makes a library of the sources in <folder> and below, all but a main.cpp. USES is what its headers need, and
# PRIVATE what only its sources do.
#
# A module sees its own headers and those of what it links, and no others: its include path is a folder of the
# build that holds only a link to <folder> (and to <folder>.h). An include against the layering does not compile.
function(orchard_module target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "USES;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})

  set(view ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  foreach(entry ${folder} ${folder}.h)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${entry} ${view}/${entry} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# orchard_program(<target> <source> <library>...): a program that needs the game's assets.
function(orchard_program target source)
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARGN})
  add_dependencies(${target} assets)
endfunction()
