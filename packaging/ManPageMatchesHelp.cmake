# The manual page (MAN) names the same options and input-file steps as the program's (APP)
# --help, so neither can gain or lose one alone.
execute_process(COMMAND "${APP}" --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${APP} --help failed (${result})")
endif()
file(READ "${MAN}" man)
string(REPLACE "\\-" "-" man "${man}")

# OUT: the sorted, unique words of TEXT that match REGEX's first group.
function(words_of text regex out)
  string(REGEX MATCHALL "${regex}" found "${text}")
  set(words "")
  foreach(match IN LISTS found)
    string(REGEX REPLACE "${regex}" "\\1" word "${match}")
    list(APPEND words ${word})
  endforeach()
  list(REMOVE_DUPLICATES words)
  list(SORT words)
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

function(expect_same what from_help from_man)
  if(NOT from_help STREQUAL from_man)
    message(FATAL_ERROR "${what} differ:\n  --help:      ${from_help}\n  manual page: ${from_man}")
  endif()
  list(LENGTH from_help n)
  message(STATUS "${what}: the same ${n} (${from_help})")
endfunction()

# Options: every "--name" that starts one of the help's lines ("-h, --help" too), and every
# one that heads a paragraph of the page (.TP, then a line naming it).
words_of("${help}" "\n  -?h?,? ?(--[a-z-]+)" help_options)
words_of("${man}" "\n\\.TP\n\\.B[IR]? [^\n]*(--[a-z-]+)" man_options)
expect_same("Options" "${help_options}" "${man_options}")

# The input files' steps: the lines of the help's part on them, and the page's.
string(REGEX REPLACE ".*\nInput files:(.*)\nExample:.*" "\\1" help_steps_text "${help}")
words_of("${help_steps_text}" "\n  ([a-z]+) " help_steps)
string(REGEX REPLACE ".*\n\\.SH INPUT FILES(.*)\n\\.SH FILES.*" "\\1" man_steps_text "${man}")
words_of("${man_steps_text}" "\n\\.TP\n\\.BI? \"?([a-z]+)" man_steps)
expect_same("Input steps" "${help_steps}" "${man_steps}")
