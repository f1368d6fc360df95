# Run with -DADDRESS=...: configures nothing, only checks the address.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SiteAddress.cmake)
yarrowmind_check_site_address("${ADDRESS}" clean)
message(STATUS "accepted: ${clean}")
