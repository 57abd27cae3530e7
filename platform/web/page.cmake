# Writes OUTPUT from the page template TEMPLATE: the style sheet CSS and the page's code PAGE_JS
# inline (without their comment lines and indentation), and the window shown at start as
# PRERENDER (run by NODE) writes it.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${PRERENDER}
    OUTPUT_VARIABLE MIRUPOT_FIRST_WINDOW RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PRERENDER} failed: ${result}")
endif()
file(READ ${CSS} MIRUPOT_CSS)
file(READ ${PAGE_JS} MIRUPOT_PAGE_JS)
string(REGEX REPLACE "\n[ ]*//[^\n]*" "" MIRUPOT_PAGE_JS "${MIRUPOT_PAGE_JS}")
string(REGEX REPLACE "\n[ ]+" "\n" MIRUPOT_PAGE_JS "${MIRUPOT_PAGE_JS}")
string(REGEX REPLACE "\n[ ]+" "\n" MIRUPOT_CSS "${MIRUPOT_CSS}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
