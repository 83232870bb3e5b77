// bench_bare PICTURE...
// Opens a window, shows each picture whole at the top left corner, prints its peak memory in KiB, and ends.
#include <fstream>
#include <iostream>
#include <string>

#include "BareWindow.h"

namespace {

long peakKibibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        bench::BareWindow window(1024, 768);  // a launch that finds no display is tried again
        bench::BareScene scene;
        for (int i = 1; i < argc; ++i) {
            scene.pictures.push_back({argv[i]});
            bench::BareBatch batch{static_cast<int>(scene.batches.size())};
            // Two triangles over the whole window.
            for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                batch.vertices.push_back(
                    {x * 1024.0f, y * 768.0f, 255, 255, 255, 255, static_cast<float>(x), static_cast<float>(y)});
            }
            scene.batches.push_back(std::move(batch));
        }
        if (!window.load(scene)) {
            std::cerr << "bench_bare: a picture cannot be read\n";
            return 1;
        }
        window.draw();
        std::cout << peakKibibytes() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench_bare: " << error.what() << '\n';
        return 1;
    }
}
