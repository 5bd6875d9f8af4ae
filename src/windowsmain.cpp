// The entry point of the windows' library, libtarvelon-windows.so: the program loads it when
// it opens its windows and hands over the options it has read.
#include "app/startoptions.h"
#include "app/ui/windows.h"
#include "app/windowslibrary.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) int tarvelon_windows_main(
    const char* version, int* argc, char** argv, const tarvelon::StartOptions* options)
{
    // The options come as the program of the same build lays them out.
    if (std::strcmp(version, TARVELON_VERSION) != 0) {
        std::fprintf(stderr, "tarvelon: the windows' library is version %s, the program %s\n",
                     TARVELON_VERSION, version);
        return 2;
    }
    return tarvelon::RunWindows(*argc, argv, *options);
}

static_assert(std::is_same_v<decltype(&tarvelon_windows_main), tarvelon::WindowsEntry>);
