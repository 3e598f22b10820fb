# Starts the program under a virtual X server in a fresh home folder, lets it save a picture of
# the screen after the start and checks that the program ended normally and the picture is there.
# PROJECT, when given, is a project file copied into the home folder and opened from the command
# line.
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}")
file(REMOVE "${OUT}")
set(args "")
if(PROJECT)
  get_filename_component(name "${PROJECT}" NAME)
  file(COPY "${PROJECT}" DESTINATION "${HOME_DIR}")
  set(args "${HOME_DIR}/${name}")
endif()
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1600x1000x24"
    env HOME=${HOME_DIR} XDG_CONFIG_HOME=${HOME_DIR}/.config XDG_DATA_HOME=${HOME_DIR}/.local/share
        TRV_QUIT_AFTER_MS=3000 TRV_SCREENSHOT=${OUT} QT_QPA_PLATFORM=xcb
        LSAN_OPTIONS=suppressions=${LSAN_SUPP}:print_suppressions=0
    "${PROGRAM}" ${args}
  RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The program ended with ${rc}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "No screenshot was written")
endif()
file(SIZE "${OUT}" size)
if(size LESS 10000)
  message(FATAL_ERROR "The screenshot is nearly empty (${size} bytes)")
endif()
if(PROJECT)
  file(READ "${HOME_DIR}/Documents/QIV/Trivelmoranda 2027/Config/MRUList.dat" recent)
  if(NOT recent MATCHES "${name}")
    message(FATAL_ERROR "The project was not opened: it is not among the recent files")
  endif()
endif()
foreach(f Layout.dat MRUList.dat)
  if(NOT EXISTS "${HOME_DIR}/Documents/QIV/Trivelmoranda 2027/Config/${f}")
    message(FATAL_ERROR "Closing did not write ${f}")
  endif()
endforeach()
message(STATUS "Screenshot: ${OUT}")
