# The OS-independent part of pellum_platform_os: the interfaces that each OS implements, and the
# simulated battery of --demo. Each OS's CMakeLists.txt adds these to its library.
set(PELLUM_PLATFORM_COMMON_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PELLUM_PLATFORM_COMMON_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StatusItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatusItemFactory.h
    ${CMAKE_CURRENT_LIST_DIR}/DesktopAppearance.h
    ${CMAKE_CURRENT_LIST_DIR}/LaunchAtLogin.h
    ${CMAKE_CURRENT_LIST_DIR}/BatterySettingsLauncher.h
    ${CMAKE_CURRENT_LIST_DIR}/SessionInstance.h
    ${CMAKE_CURRENT_LIST_DIR}/GraphicalSession.h
    ${CMAKE_CURRENT_LIST_DIR}/ProcessMemory.h
    ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.h
    ${CMAKE_CURRENT_LIST_DIR}/DesktopUrlOpener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DemoBattery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DemoBatterySources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellQuoting.cpp
)
