// The desktop's web browser, which the link buttons open.
//
// Answered by the platform's URL opener, bound at start-up for the whole
// run; this body opens nothing. Main thread.
#pragma once

#include <string>

class DesktopBrowser {
public:
    virtual ~DesktopBrowser() = default;

    // Hands an http(s) address to the browser (never to a shell); false when
    // it could not.
    virtual bool Open(const std::string& url)
    {
        (void)url;
        return false;
    }
};
