// Frame writer, frame reader and reader pool: exact bytes, growth, bounds checks, pooling.
#include "frame/net/KvNetDataReader.h"
#include "frame/net/KvNetDataWriter.h"
#include "frame/net/tagPKT_CHAT_ACK.h"
#include "frame/net/tagPKT_NICKNAME_ACK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Checks the chat frame format from both ends: writers are completed and compared byte by byte,
// and readers and packet decoders are fed frames built by a writer or by hand. A frame is a
// two-byte length that counts itself, a version byte, a command byte and little-endian fields;
// readers get it without the length. Writers and readers come from pools shared by the whole
// process, so tests release what they take, and the pool tests first empty the pool to start from
// a known count.
std::vector<unsigned char> bytesOf(KvNetDataWriter* w) {
    w->dataComplete();
    return std::vector<unsigned char>(w->getData(), w->getData() + w->getLength());
}

// A reader over a whole frame as it would come off the wire (length word stripped).
KvNetDataReader* readerOf(const std::vector<unsigned char>& frame) {
    KvNetDataReader* r = KvNetDataReader::getPooledReader();
    r->initWithData(frame.data() + 2, static_cast<unsigned short>(frame.size() - 2));
    return r;
}

} // namespace

TEST(PacketWriter, HeartbeatIsFourBytes) {
    std::vector<unsigned char> expected = {0x04, 0x00, 0x03, 0x06};
    KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(6);
    EXPECT_EQ(bytesOf(w), expected);
    w->release();
}

TEST(PacketWriter, LittleEndianFieldsAndLengthWord) {
    KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(16);
    w->writeInt(0x01020304);
    w->writeUShort(0xA0B0);
    w->writeUChar(0xFF);
    w->writeInt(-2);
    // The length is 4 header bytes + 4 + 2 + 1 + 4 = 15, and -2 is written in two's complement as
    // FE FF FF FF.
    std::vector<unsigned char> expected = {15,   0,    3,    16,   4,    3,    2,   1,
                                           0xB0, 0xA0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytesOf(w), expected);
    EXPECT_TRUE(w->isComplete());
    w->release();
}

TEST(PacketWriter, LongTextGrowsBufferInStepsAndKeepsEveryByte) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text.push_back(static_cast<char>('a' + i % 26));
    KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(8);
    EXPECT_EQ(w->getCapacity(), 128);
    w->writeUShort(static_cast<unsigned short>(text.size()));
    w->writeString(text.c_str());
    // The frame needs 4 + 2 + 200 = 206 bytes, which no longer fits into 128.
    EXPECT_EQ(w->getCapacity(), 256);
    std::vector<unsigned char> frame = bytesOf(w);
    ASSERT_EQ(frame.size(), 206u);
    EXPECT_EQ(frame[0], 206);
    EXPECT_EQ(frame[1], 0);
    // The text starts at offset 6, after the four header bytes and the two-byte text length.
    EXPECT_EQ(std::string(frame.begin() + 6, frame.end()), text);
    w->release();
}

TEST(PacketWriter, FrameBeyondSixteenBitLengthIsMarkedFailed) {
    KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(8);
    std::string big(70000, 'x');
    w->writeString(big.c_str());
    EXPECT_TRUE(w->isFailed());
    // The text is refused as a whole: 70000 bytes cannot be counted in a 16-bit length, so only
    // the four header bytes remain.
    EXPECT_EQ(w->getLength(), 4);
    w->release();
}

TEST(PacketWriterPool, ALetGoWriterStartsTheNextFrameAfreshAndSpareWritersStayBounded) {
    // The spare writers are held until the end, so the next one taken is new and is the only one
    // in the pool once released.
    std::vector<KvNetDataWriter*> drained;
    while (KvNetDataWriter::pooledCount() > 0)
        drained.push_back(KvNetDataWriter::getPooledWriter(6));
    // This writer is grown past its first capacity, completed and marked failed, so each of these
    // has to be undone before its next use. Its frame needs 4 + 2 + 300 = 306 bytes.
    KvNetDataWriter* grown = KvNetDataWriter::getPooledWriter(8);
    grown->writeUShort(300);
    grown->writeString(std::string(300, 'g').c_str());
    grown->dataComplete();
    grown->setFailed(true);
    grown->release();
    ASSERT_EQ(KvNetDataWriter::pooledCount(), 1u);
    KvNetDataWriter* again = KvNetDataWriter::getPooledWriter(6);
    EXPECT_EQ(again, grown) << "the spare writer is taken, not a new one";
    EXPECT_EQ(bytesOf(again), (std::vector<unsigned char>{0x04, 0x00, 0x03, 0x06}));
    EXPECT_EQ(again->getCommand(), 6);
    EXPECT_EQ(again->getCapacity(), 128);
    EXPECT_FALSE(again->isFailed());
    // A writer another owner still holds is not pooled when one owner lets go.
    again->retain();
    again->release();
    EXPECT_EQ(KvNetDataWriter::pooledCount(), 0u);
    again->release();

    std::vector<KvNetDataWriter*> many;
    // Three more than the pool can hold, so releasing them must discard the surplus.
    for (std::size_t i = 0; i < KvNetDataWriter::kPoolSize + 3; ++i)
        many.push_back(KvNetDataWriter::getPooledWriter(6));
    for (KvNetDataWriter* w : many)
        w->release();
    for (KvNetDataWriter* w : drained)
        w->release();
    EXPECT_EQ(KvNetDataWriter::pooledCount(), KvNetDataWriter::kPoolSize);
}

TEST(PacketReader, ReadsFieldsInOrderAndRefusesReadsPastTheEnd) {
    KvNetDataWriter* w = KvNetDataWriter::getPooledWriter(16);
    w->writeInt(77);
    w->writeUShort(3);
    w->writeString("Bob");
    KvNetDataReader* r = readerOf(bytesOf(w));
    EXPECT_EQ(r->getCommand(), 16);
    // Reading starts at 2, behind the version and command bytes.
    EXPECT_EQ(r->getReadPos(), 2);
    int id = 0;
    std::string name;
    ASSERT_TRUE(r->readInt(id));
    ASSERT_TRUE(r->readText(name, 50));
    EXPECT_EQ(id, 77);
    EXPECT_EQ(name, "Bob");
    // All payload bytes are used up, so a four-byte read fails, and so does a one-byte read after
    // it.
    EXPECT_FALSE(r->readInt(id));
    unsigned char c = 0;
    EXPECT_FALSE(r->readUChar(c));
    EXPECT_EQ(r->getRemaining(), 0);
    r->release();
    w->release();
}

// sender and text are compared only when ok is true; refused cases just fill them in.
struct ChatCase {
    const char* name;
    std::vector<unsigned char> frame;
    bool ok;
    int sender;
    std::string text;
};

TEST(PacketReader, ChatDecoderChecksEveryField) {
    std::string longText(300, 'z');
    // The last two bytes, 2C 01, give a text length of 300. The frame length is filled in below
    // once the text is appended: 316, stored as 3C 01.
    std::vector<unsigned char> longFrame = {0, 0, 3, 8, 0, 0, 0, 0, 0xE7, 3, 0, 0, 0, 0, 0x2C, 0x01};
    longFrame.insert(longFrame.end(), longText.begin(), longText.end());
    longFrame[0] = static_cast<unsigned char>(longFrame.size() & 0xFF);
    longFrame[1] = static_cast<unsigned char>(longFrame.size() >> 8);
    std::vector<ChatCase> cases = {
        {"whole", {17, 0, 3, 8, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 3, 0, 'h', 'e', 'y'}, true, 5, "hey"},
        {"text cut to 255", longFrame, true, 0, std::string(255, 'z')},
        {"text shorter than its count",
         {17, 0, 3, 8, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 9, 0, 'h', 'e', 'y'},
         false,
         0,
         ""},
        {"no text length", {14, 0, 3, 8, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0}, false, 0, ""},
        {"only a sender", {8, 0, 3, 8, 5, 0, 0, 0}, false, 0, ""},
        {"empty payload", {4, 0, 3, 8}, false, 0, ""},
    };
    for (const ChatCase& c : cases) {
        KvNetDataReader* r = readerOf(c.frame);
        tagPKT_CHAT_ACK ack;
        EXPECT_EQ(ack.decode(*r), c.ok) << c.name;
        // Decoding leaves the read position back at the first field, whether it succeeded or not.
        EXPECT_EQ(r->getReadPos(), 2) << c.name;
        if (c.ok) {
            EXPECT_EQ(ack.sender, c.sender) << c.name;
            EXPECT_EQ(std::string(ack.text), c.text) << c.name;
            // length is that of the stored text, so the 300-byte line reports 255.
            EXPECT_EQ(ack.length, c.text.size()) << c.name;
        }
        r->release();
    }
}

TEST(PacketReader, NicknameDecoderCutsNameAndRefusesShortFrames) {
    std::vector<unsigned char> frame = {0, 0, 3, 16, 9, 0, 0, 0, 60, 0};
    // Sixty name bytes match the count of 60 in the header, so the frame is complete and the name
    // is cut to 50 only when decoded.
    frame.insert(frame.end(), 60, 'n');
    frame[0] = static_cast<unsigned char>(frame.size());
    KvNetDataReader* r = readerOf(frame);
    tagPKT_NICKNAME_ACK ack;
    ASSERT_TRUE(ack.decode(*r));
    EXPECT_EQ(ack.userId, 9);
    EXPECT_EQ(std::string(ack.name), std::string(50, 'n'));
    r->release();

    // Only three of the four user id bytes are there, so decoding fails at its first field.
    KvNetDataReader* shortReader = readerOf({7, 0, 3, 16, 9, 0, 0});
    EXPECT_FALSE(ack.decode(*shortReader));
    shortReader->release();
}

TEST(PacketReaderPool, KeepsTenSpareReadersAndFreesTheEleventh) {
    // Empty the pool first so the count starts from a known value.
    std::vector<KvNetDataReader*> drained;
    while (KvNetDataReader::pooledCount() > 0)
        drained.push_back(KvNetDataReader::getPooledReader());
    std::vector<KvNetDataReader*> readers;
    // With the pool emptied, these eleven are more than it can keep, and the drained readers are
    // released on top of them.
    for (int i = 0; i < 11; ++i)
        readers.push_back(KvNetDataReader::getPooledReader());
    for (KvNetDataReader* r : drained)
        r->release();
    for (KvNetDataReader* r : readers)
        r->release();
    EXPECT_EQ(KvNetDataReader::pooledCount(), KvNetDataReader::kPoolSize);

    // A reader still shared with another owner is not pooled when one owner lets go.
    KvNetDataReader* shared = KvNetDataReader::getPooledReader();
    shared->retain();
    shared->release();
    // One short of full: the reader left the pool when taken, and the first release only dropped
    // one of its two owners.
    EXPECT_EQ(KvNetDataReader::pooledCount(), KvNetDataReader::kPoolSize - 1);
    shared->release();
    EXPECT_EQ(KvNetDataReader::pooledCount(), KvNetDataReader::kPoolSize);

    KvNetDataReader* again = KvNetDataReader::getPooledReader();
    // The count falls by one, which shows that the reader came from the pool and was not newly
    // made.
    EXPECT_EQ(KvNetDataReader::pooledCount(), KvNetDataReader::kPoolSize - 1);
    again->release();
}
