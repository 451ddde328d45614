#include "cwl/resources/fontwarmup.h"

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <system_error>

namespace resources {

FontWarmUp::FontWarmUp()
{
    // The application sets the locale from the environment as it starts, and fontconfig reads the locale's number
    // format while parsing: set now, the thread never sees it change under it.
    std::setlocale(LC_ALL, "");
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt sets fontconfig up itself, as it would without this.
    }
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace resources
