#include "cwl/resources/fontwarmup.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

namespace resources {

FontWarmUp::FontWarmUp()
{
    // The application sets the locale from the environment as it starts, and fontconfig reads the locale's number
    // format while parsing: set now, the thread never sees it change under it.
    std::setlocale(LC_ALL, "");
    m_thread = std::thread([] { FcInit(); });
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
