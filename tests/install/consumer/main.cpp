// A program that uses the installed encoder library.
#include <iostream>

#include "code128/Code128A.h"

int main() {
    stavewise::Code128A encoder("ABC");
    std::string font = encoder.encode();
    std::cout << font << '\n' << encoder.getHumanReadableText() << '\n';
    return 0;
}
