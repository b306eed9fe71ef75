# wxWidgets through wx-config: tovrel_core builds against wxBase only
# (no windows), tovrel_draw against the core library (images and graphics
# contexts, no windows), tovrel_gui against the whole toolkit.
find_program(WX_CONFIG wx-config REQUIRED)

function(tovrel_wx_target target)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags ${ARGN}
                  OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WX_CONFIG} --libs ${ARGN}
                  OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  add_library(${target} INTERFACE)
  target_compile_options(${target} INTERFACE ${cflags})
  target_link_libraries(${target} INTERFACE ${libs})
endfunction()

tovrel_wx_target(wx_base base)
tovrel_wx_target(wx_core core base)
tovrel_wx_target(wx_gui std html propgrid aui)
tovrel_wx_target(wx_xml xml core base)

# Link line of wxBase alone, for the core library's users.
execute_process(COMMAND ${WX_CONFIG} --libs base
                OUTPUT_VARIABLE wx_base_link OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(wx_base_link UNIX_COMMAND "${wx_base_link}")
add_library(wx_base_libs INTERFACE)
target_link_libraries(wx_base_libs INTERFACE ${wx_base_link})

find_library(FPARSER_LIBRARY fparser REQUIRED)
find_path(FPARSER_INCLUDE fparser.hh REQUIRED)
add_library(fparser_lib INTERFACE)
target_include_directories(fparser_lib INTERFACE ${FPARSER_INCLUDE})
target_link_libraries(fparser_lib INTERFACE ${FPARSER_LIBRARY})
