/*
 * Builds a page's address as the site address plus a fixed path for each page, the home page
 * adding nothing, and hands it to the browser as a strictly parsed QUrl.
 */
#include "shell/WebPages.h"

#include "shell/toolkit/Services.h"

#include <QUrl>

QString pagePath(WebPage page) {
    switch (page) {
    case WebPage::OnlineHelp:
        return QStringLiteral("/yarrowmind-help/");
    case WebPage::Download:
        return QStringLiteral("/download-yarrowmind.html");
    case WebPage::ThankYou:
        return QStringLiteral("/thankyou-for-using-yarrowmind.php");
    case WebPage::Home:
        break;
    }
    return {};
}

QString pageAddress(const QString& siteAddress, WebPage page) {
    return siteAddress + pagePath(page);
}

void OpenWebPage(toolkit::Browser& browser, const QString& siteAddress, WebPage page) {
    browser.open(QUrl(pageAddress(siteAddress, page), QUrl::StrictMode));
}
