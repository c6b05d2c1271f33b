# Speaks each intro caption into its own WAV with espeak-ng, so the voice-over
# says what the captions show. Run at build time:
#   cmake -DESPEAK=<espeak-ng> -DCAPTIONS=<intro_strings.txt> -DOUT=<dir> -P voice_lines.cmake
file(MAKE_DIRECTORY ${OUT})
file(STRINGS ${CAPTIONS} lines)
foreach(line ${lines})
  if(line MATCHES "^str_([0-9]+)=(.*)$")
    set(index ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" text)
    # The words reach espeak-ng as one argument, never through a shell.
    execute_process(COMMAND ${ESPEAK} -v en-gb -s 128 -p 38 -g 4 -w ${OUT}/voice_${index}.wav "${text}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "espeak-ng could not speak caption ${index}")
    endif()
  endif()
endforeach()
