#include "engine/support/ZipUtils.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

bool ZipUtils::inflateMemory(const unsigned char* in, size_t length, std::vector<unsigned char>& out)
{
    out.clear();
    if (in == nullptr || length == 0 || length > UINT_MAX) {
        return false;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = static_cast<uInt>(length);
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        size_t produced = sizeof chunk - stream.avail_out;
        if (out.size() + produced > kMaxInflatedSize) {
            status = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break;  // the input ended before the stream did
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace engine
