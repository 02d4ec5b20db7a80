# Typesets the ms document SOURCE into the PDF file OUTPUT with GROFF (tables
# through tbl). A warning of groff fails the step, as a broken document would.
get_filename_component(directory ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${directory})
execute_process(COMMAND ${GROFF} -ms -t -Tpdf -ww ${SOURCE}
  OUTPUT_FILE ${OUTPUT}.part
  ERROR_VARIABLE messages
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "groff could not typeset ${SOURCE} (${result}):\n${messages}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
