// The maker's web pages, and opening them in the user's browser.
#pragma once

#include <QString>

namespace toolkit {
class Browser;
}

enum class WebPage { OnlineHelp, Home, Download, ThankYou };

// The page's path under the site's address; empty for the home page.
QString pagePath(WebPage page);
QString pageAddress(const QString& siteAddress, WebPage page);

// Whether the page opened is not looked at: a failure is silent.
void OpenWebPage(toolkit::Browser& browser, const QString& siteAddress, WebPage page);
