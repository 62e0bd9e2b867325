# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix thread
# model (Qt's threads need it; the win32 model has no std::thread).
# Used both for building Qt itself and for the lesson. For the lesson, pass
# PUNKT_WINDOWS_QT, the prefix of the cross-built Qt: it is searched like the
# target's own system folder, and the host's Qt of qt6-base-dev-tools runs
# moc, rcc and uic.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PUNKT_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PUNKT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PUNKT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PUNKT_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PUNKT_MINGW_TRIPLE})
if(PUNKT_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${PUNKT_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${PUNKT_WINDOWS_QT})
  set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine's tools")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "its CMake packages")
endif()
# Programs run on the build machine; libraries, headers and packages belong
# to the target.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# try_compile projects see the variables too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PUNKT_WINDOWS_QT)
