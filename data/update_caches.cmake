# Run by cmake --install after the files are in place, with VX_DATA_DIR the data folder of the
# install prefix. One line for each cache that is not made, and why.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "DESTDIR is set: the MIME, desktop and icon caches are left to the package's triggers")
  return()
endif()

# vx_update(WHAT PROGRAM ARGUMENTS...): runs PROGRAM, when it is installed, to make a cache.
function(vx_update what program)
  find_program(VX_TOOL_${program} ${program})
  if(NOT VX_TOOL_${program})
    message(STATUS "The ${what} is not updated: ${program} is not installed")
    return()
  endif()
  execute_process(COMMAND ${VX_TOOL_${program}} ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(STATUS "Updated the ${what}")
  else()
    string(STRIP "${err}" err)
    string(REPLACE "\n" "; " err "${err}")
    message(STATUS "The ${what} is not updated: ${program} failed: ${err}")
  endif()
endfunction()

vx_update("MIME database" update-mime-database "${VX_DATA_DIR}/mime")
vx_update("desktop database" update-desktop-database -q "${VX_DATA_DIR}/applications")
if(EXISTS "${VX_DATA_DIR}/icons/hicolor")
  # A prefix of its own has no theme index; the cache is made all the same.
  vx_update("icon cache" gtk-update-icon-cache -q -t -f "${VX_DATA_DIR}/icons/hicolor")
endif()
