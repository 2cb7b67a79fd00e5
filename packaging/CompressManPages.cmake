# Run by CPack on the staged files before the package is made: Debian installs manual pages
# compressed (gzip -9n), while `cmake --install` leaves them as written.
file(GLOB_RECURSE zeltrane_man_pages "${CPACK_TEMPORARY_DIRECTORY}/*/share/man/man*/*")
foreach(page IN LISTS zeltrane_man_pages)
  if(NOT page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Could not compress ${page}")
    endif()
  endif()
endforeach()
