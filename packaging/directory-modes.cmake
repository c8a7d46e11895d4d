# Run by CPack on the staging tree before it is packed. CMake creates directories with the
# packager's umask, so a restrictive one would ship directories nobody else can read.
file(GLOB_RECURSE directories LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(directory IN LISTS directories)
    if(IS_DIRECTORY "${directory}" AND NOT IS_SYMLINK "${directory}")
        file(CHMOD "${directory}" PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
