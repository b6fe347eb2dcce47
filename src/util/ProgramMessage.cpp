#include "util/ProgramMessage.h"

namespace tavones {

void PrintProgramMessage(std::FILE* stream, std::string_view program, std::string_view message) {
    std::fwrite(program.data(), 1, program.size(), stream);
    std::fputs(": ", stream);
    std::fwrite(message.data(), 1, message.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace tavones
