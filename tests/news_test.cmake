# What is made of NEWS.md: Debian's changelog from a small NEWS of two versions whose points
# hold the characters CMake's lists trip on, the days of the week against GNU date's, and the
# faults that must stop the build with their line.
#   cmake -DSOURCE_DIR=... -DWORK=folder -P tests/news_test.cmake
include(${SOURCE_DIR}/cmake/news.cmake)

if(DEFINED NEWS_DATE_OF)
  # Run as a child by the faults' cases below.
  levorne_news_date("${NEWS}" "${NEWS_DATE_OF}" date)
  message("date ${date}")
  return()
endif()

set(failures 0)
macro(expect_equal what got wanted)
  if(NOT "${got}" STREQUAL "${wanted}")
    message(SEND_ERROR "${what}:\n--- got ---\n${got}\n--- wanted ---\n${wanted}")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

file(MAKE_DIRECTORY "${WORK}")
set(long_word "https-like-0123456789-0123456789-0123456789-0123456789-0123456789-0123456789")
file(WRITE "${WORK}/NEWS.md" "# What each version brings

Words before the first version are the reader's alone.

## 1.1.0 (2027-03-01)

- Lists [with brackets]; semicolons; and a word made long enough to be cut: the rest goes
  on the next line, wrapped at the changelog's width.
- ${long_word}
  stands alone on its line.

A paragraph after the points is not one of them.

## 1.0.0 (2026-12-24)

- First release.
")
levorne_debian_changelog("${WORK}/NEWS.md" levorne "A Maintainer <a@example.org>"
                         "${WORK}/changelog")
file(READ "${WORK}/changelog" changelog)
expect_equal("the changelog" "${changelog}" "levorne (1.1.0) unstable; urgency=medium

  * Lists [with brackets]; semicolons; and a word made long enough to be cut:
    the rest goes on the next line, wrapped at the changelog's width.
  * ${long_word}
    stands alone on its line.

 -- A Maintainer <a@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

levorne (1.0.0) unstable; urgency=medium

  * First release.

 -- A Maintainer <a@example.org>  Thu, 24 Dec 2026 00:00:00 +0000
")
levorne_news_date("${WORK}/NEWS.md" 1.0.0 date)
expect_equal("the date of 1.0.0" "${date}" "2026-12-24")

# Debian's own reader takes it without a word.
find_program(PARSE_CHANGELOG dpkg-parsechangelog)
if(PARSE_CHANGELOG)
  execute_process(COMMAND ${PARSE_CHANGELOG} -l "${WORK}/changelog" --all --format rfc822
                  OUTPUT_VARIABLE entries ERROR_VARIABLE said RESULT_VARIABLE status)
  string(REGEX MATCHALL "\nVersion: [^\n]*|\nDate: [^\n]*" fields "\n${entries}")
  string(REPLACE "\n" "" fields "${fields}")
  expect_equal("dpkg-parsechangelog's reading" "${status}|${fields}|${said}"
               "0|Version: 1.1.0;Date: Mon, 01 Mar 2027 00:00:00 +0000;\
Version: 1.0.0;Date: Thu, 24 Dec 2026 00:00:00 +0000|")
endif()

# Leap days, the ends of years and the first two months, where the method turns.
find_program(DATE_PROGRAM date REQUIRED)
foreach(day 2026-12-24 2000-02-29 1900-03-01 2024-01-01 2024-02-29 2024-03-01 2099-12-31
            2100-02-28 2100-03-01 1999-01-31)
  levorne_changelog_day(${day} got)
  execute_process(COMMAND ${DATE_PROGRAM} -u -R -d ${day} OUTPUT_VARIABLE wanted
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  expect_equal("the day ${day}" "${got}" "${wanted}")
endforeach()

# Each fault stops the build with a message naming it.
foreach(case "no-version|## 1.0.0 (2026-12-24)\n\n- First.\n|2.0.0|tells nothing of version 2.0.0"
             "bad-heading|## 1.0 (24 December 2026)\n\n- First.\n|1.0|:1: a version's heading is"
             "no-points|## 1.0.0 (2026-12-24)\n\nWords.\n|1.0.0|version 1.0.0 brings nothing"
             "point-first|- Early.\n## 1.0.0 (2026-12-24)\n- First.\n|1.0.0|:1: a point before"
             "no-heading|Only words.\n|1.0.0|no version's heading")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 text)
  list(GET case 2 version)
  list(GET case 3 message)
  file(WRITE "${WORK}/${name}.md" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DNEWS=${WORK}/${name}.md
                          -DNEWS_DATE_OF=${version} -P ${CMAKE_CURRENT_LIST_FILE}
                  OUTPUT_VARIABLE out ERROR_VARIABLE said RESULT_VARIABLE status)
  # CMake wraps its messages' lines.
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  string(FIND "${said}" "${message}" found)
  if(status EQUAL 0 OR found EQUAL -1)
    message(SEND_ERROR "${name}: wanted a stop saying \"${message}\", got ${status}: ${said}${out}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of NEWS.md's reading failed")
endif()
message("NEWS.md's reading: every check passed")
