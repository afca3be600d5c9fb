# Runs the game (APP) on SDL's dummy drivers through the screens a new player sees first, the
# menu and the first level, at the default window size, and leaves the pictures it painted in
# OUT. WORK is a scratch folder.
file(REMOVE_RECURSE "${WORK}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
# Not the pictures shipped before (an empty value would unset the variable): every picture is
# painted anew.
set(ENV{WOBBLEWIT_PICTURES} "${WORK}/none")
foreach(start "" "--level;1")
  execute_process(
    COMMAND "${APP}" --mute --frames 40 --size 540x960 --ads never --data-dir "${WORK}" ${start}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ship-pictures: the game failed (${result}):\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
file(RENAME "${WORK}/pictures" "${OUT}")
file(REMOVE_RECURSE "${WORK}")
