#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <iostream>
#include <string>
#include <vector>

#include "app/composition/Application.h"
#include "engine/core/GameError.h"

int main(int argc, char** argv) {
#ifdef M_MMAP_THRESHOLD
    // Big buffers (art rasterised for a texture, a software GL's textures, sounds being decoded) come and go in
    // bursts. glibc raises its bar for mapping a buffer on its own to the size of each such buffer freed, and
    // after that frees them into a heap that never shrinks; at a fixed bar they go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<std::string> arguments(argv + 1, argv + argc);
    clamber::CommandLine line;
    try {
        line = clamber::CommandLine::Parse(arguments);
    } catch (const engine::GameError& error) {
        std::cerr << "clamber: " << error.what() << "\n" << clamber::CommandLine::Usage();
        return 2;
    }
    if (line.help) {
        std::cout << clamber::CommandLine::Usage();
        return 0;
    }
    return clamber::RunApplication(line);
}
