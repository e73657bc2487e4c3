// Walks fuzzer bytes as the chat connection's receive thread does (length words, then bodies) and
// decodes every frame as the main thread would: notices, chat lines, nicknames, and pushes.
#include "frame/net/KvNetDataReader.h"
#include "frame/net/KvPushMessage.h"
#include "frame/net/tagPKT_CHAT_ACK.h"
#include "frame/net/tagPKT_NICKNAME_ACK.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Korvane;

// Cuts the input into length-prefixed frames, decodes each in a reader taken from the pool and
// releases it before the next; the command picks the decoder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    while (at + 2 <= size) {
        // Low byte first, and the length counts its own two bytes: 06 00 gives 6, so a 4-byte body
        // follows.
        size_t length = data[at] | (data[at + 1] << 8);
        at += 2;
        if (length < 4) {
            // A length of 3 still has one body byte to step over; 0 to 2 have none.
            if (length == 3) at += 1;
            continue;
        }
        size_t body = length - 2;
        // Here at is at most size, so the subtraction cannot wrap. A cut-off frame ends the walk
        // before a reader is taken.
        if (body > size - at) break;
        KvNetDataReader* reader = KvNetDataReader::getPooledReader();
        reader->initWithData(data + at, static_cast<unsigned short>(body));
        at += body;
        int code = 0;
        switch (reader->getCommand()) {
        case 1:
            (void)reader->readInt(code);
            break;
        case 8: {
            tagPKT_CHAT_ACK ack;
            // Only text from sender 0 is tried as a push.
            if (ack.decode(*reader) && ack.sender == 0) {
                KvPushMessage push;
                if (push.parse(ack.text)) {
                    std::string text;
                    int a = 0, b = 0, c = 0;
                    std::vector<std::string> list;
                    (void)push.tributeShip(text);
                    (void)push.topUp(a, b, c);
                    (void)push.cityCaptured(a, b, c);
                    (void)push.ownHp(a, b);
                    (void)push.marquee(a, b, text, list);
                }
            }
            break;
        }
        case 16: {
            tagPKT_NICKNAME_ACK ack;
            (void)ack.decode(*reader);
            break;
        }
        default: {
            std::string text;
            short s = 0;
            // readShort runs only when readText fails; the loop ends once both fail in one pass.
            while (reader->readText(text, 255) || reader->readShort(s)) {
            }
            break;
        }
        }
        reader->release();
    }
    return 0;
}
