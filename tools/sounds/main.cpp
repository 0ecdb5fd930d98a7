// kestrane-sounds RECIPE FOLDER: synthesises the sounds and songs of one recipe. See docs/sounds.md.

#include <cstdio>
#include <exception>

#include "sounds/cook.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: kestrane-sounds RECIPE FOLDER\n", stderr);
        return 2;
    }
    try {
        kestrane::synth::cook(kestrane::synth::read_recipe(argv[1]), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
