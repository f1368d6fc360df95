# The maker's web site must be a plain http or https address: it is opened in
# the user's browser and painted on the window.
function(yarrowmind_check_site_address address out)
  if(NOT address MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/-]*)?$")
    message(FATAL_ERROR "YARROWMIND_SITE_ADDRESS must be an http or https address "
                        "(like https://example.org), got '${address}'")
  endif()
  string(REGEX REPLACE "/+$" "" clean "${address}")
  set(${out} "${clean}" PARENT_SCOPE)
endfunction()
