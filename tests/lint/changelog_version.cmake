# The newest entry of the changelog is for the version being built: a release that changes
# PROJECT_VERSION needs its entry, or the package's changelog would tell of an older one.
# Usage: cmake -DCHANGELOG=packaging/changelog -DVERSION=${PROJECT_VERSION} -P changelog_version.cmake
file(READ "${CHANGELOG}" text)
if(NOT text MATCHES "^kelvaro \\(([^)]+)\\)")
    message(FATAL_ERROR "${CHANGELOG} does not start with an entry \"kelvaro (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the changelog's newest entry is for ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
message(STATUS "the changelog's newest entry is for ${VERSION}")
