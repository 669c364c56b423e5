// Writes the enciphered trophy packs that a hostile server could send, for trying the game by hand:
//
//     hostile-pack swollen FILE    220 entries of 64 MiB of zeros, 14 MB in all
//     hostile-pack crowded FILE    one pack file of 220,000 puzzles
//
// Serve FILE for any trophy pack and open a trophy.

#include "engine/data/files.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "services/archive/zip_writer.h"
#include "services/cipher/cipher.h"

#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <optional>
#include <string>

using namespace sudoku;

namespace {

constexpr int entryCount = 220;
constexpr uLong entrySize = uLong{64} << 20;
constexpr std::size_t crowd = 220'000;

/// Deflated bare, as a zip entry holds it.
std::string raw(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The same deflated entry, again and again, without deflating gigabytes.
std::optional<std::string> swollen(const std::string& scratch) {
    const std::string zeros(entrySize, '\0');
    const std::string deflated = raw(zeros);
    const uLong checksum =
        crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(entrySize));
    zipFile archive = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
    for (int entry = 0; entry < entryCount; ++entry) {
        const std::string name = std::to_string(entry + 1) + ".sd";
        zip_fileinfo info{};
        zipOpenNewFileInZip2(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_DEFAULT_COMPRESSION, 1);
        zipWriteInFileInZip(archive, deflated.data(), static_cast<unsigned>(deflated.size()));
        zipCloseFileInZipRaw(archive, entrySize, checksum);
    }
    zipClose(archive, nullptr);
    return files::read(scratch);
}

std::optional<std::string> crowded() {
    const std::string solution =
        "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    std::string mask(solution.size(), '1');
    mask[0] = mask[80] = '0';
    const puzzle::PuzzleList puzzles(crowd, {solution, mask, GameLevelType::Easy});
    return zipInMemory({{"1.sd", puzzle::puzzleListXml(puzzles)}});
}

} // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "swollen" && kind != "crowded") {
        std::fputs("usage: hostile-pack swollen|crowded FILE\n", stderr);
        return 2;
    }
    const std::string path = argv[2];
    const std::optional<std::string> archive = kind == "swollen" ? swollen(path + ".zip") : crowded();
    std::remove((path + ".zip").c_str());
    return archive && files::write(path, cipher::encipher(*archive)) ? 0 : 1;
}
