# Installs the build into a fresh prefix and builds the consumer programs
# against it, once through find_package and once through pkg-config, then
# runs them.  cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P check_install.cmake
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(file include/phx_api.h include/phraxis.hpp bin/phraxis share/man/man1/phraxis.1
             lib/cmake/phraxis/phraxisConfig.cmake lib/pkgconfig/phraxis.pc)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB sonames ${prefix}/lib/libphx_api.so.*)
if(NOT sonames)
  message(FATAL_ERROR "libphx_api.so has no versioned name")
endif()

# find_package
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer -B ${WORK_DIR}/consumer
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_RULE_MESSAGES=OFF)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run(${WORK_DIR}/consumer/consumer_cpp)
message(STATUS "find_package, C++: ${last_output}")
run(${WORK_DIR}/consumer/consumer_c)
message(STATUS "find_package, C: ${last_output}")

# pkg-config
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run(${PKG_CONFIG} --cflags --libs phraxis)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(cc ${SOURCE_DIR}/tests/install/consumer/consumer.c ${flags} -Wl,-rpath,${prefix}/lib
    -o ${WORK_DIR}/consumer_pkg_config)
run(${WORK_DIR}/consumer_pkg_config)
message(STATUS "pkg-config, C: ${last_output}")
