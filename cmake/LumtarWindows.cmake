# Windows: each program's resources (its icon and version) and, at install, the
# Qt libraries and plugins it needs beside it (windeployqt).

set(LUMTAR_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging/windows)

# Gives target the program icon and a version resource naming the program.
function(lumtar_windows_resource target program)
  set(LUMTAR_RC_PROGRAM ${program})
  set(LUMTAR_RC_PATCH 0)
  if(PROJECT_VERSION_PATCH)
    set(LUMTAR_RC_PATCH ${PROJECT_VERSION_PATCH})
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  # The resource compiler finds the icon beside the resource file.
  configure_file(${PROJECT_SOURCE_DIR}/resources/icons/lumtar.ico ${dir}/lumtar.ico COPYONLY)
  configure_file(${LUMTAR_WINDOWS_DIR}/program.rc.in ${dir}/${program}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${program}.rc)
endfunction()

# Copies the Qt runtime next to the installed programs.
function(lumtar_windows_deploy)
  if(TARGET Qt6::windeployqt)
    set(deploy "$<TARGET_FILE:Qt6::windeployqt>")
  else()
    set(deploy "$<TARGET_FILE_DIR:Qt6::qmake>/windeployqt.exe")
  endif()
  foreach(target IN LISTS ARGN)
    install(CODE "
      execute_process(
        COMMAND \"${deploy}\" --no-translations --no-system-d3d-compiler --no-opengl-sw
                --compiler-runtime
                \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
        COMMAND_ERROR_IS_FATAL ANY)")
  endforeach()
endfunction()
