// The maker's web site, fixed when the program is built.
#pragma once

#include <QString>

inline QString siteAddress() {
    return QStringLiteral(YARROWMIND_SITE_ADDRESS);
}
