/*
 * Decodes the first audio stream of a file into 16-bit stereo at kSampleRate. decodeSound() opens
 * the container and picks the stream, decodeStream() feeds its packets to the codec, and Converter
 * resamples each frame and gathers the result. An error in the codec or the resampler discards the
 * whole sound, so callers get all of it or an empty vector.
 */
#include "engine/backend/Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <mutex>

namespace engine {
namespace {

// FFmpeg frees through a pointer to the pointer.
template <class T, void (*Free)(T**)>
struct Held {
    Held(T* resource = nullptr) : it(resource) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { Free(&it); }
    T* operator->() const { return it; }

    T* it;
};

// Collects frames of any layout as the mixer wants them.
class Converter {
public:
    // Null flushes what the resampler still holds.
    bool append(AVFrame* frame) {
        // The resampler is set up from the first frame, which tells the layout, format and rate. A
        // flush before any frame fails, so a stream without sound counts as undecodable.
        if (!resampler_.it && !(frame && open(*frame))) return false;
        // A damaged file may change its layout midway, and the resampler would read channels that are not there.
        if (frame && frame->ch_layout.nb_channels != channels_) return false;
        const int count = frame ? frame->nb_samples : 0;
        // This is an upper limit in frames, not the exact number. Negative means an error, and
        // zero means that there is nothing to fetch.
        const int room = swr_get_out_samples(resampler_.it, count);
        if (room <= 0) return room == 0;

        const std::size_t filled = samples.size();
        // The vector grows to the limit and is cut back to what was made. A room of 2048 frames
        // adds 4096 values, and if 2000 frames come out, 4000 of them stay.
        samples.resize(filled + static_cast<std::size_t>(room) * kChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(&samples[filled]);
        const auto** in = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
        const int made = swr_convert(resampler_.it, &out, room, in, count);
        if (made >= 0) samples.resize(filled + static_cast<std::size_t>(made) * kChannels);
        return made >= 0;
    }

    Samples samples;

private:
    bool open(AVFrame& first) {
        channels_ = first.ch_layout.nb_channels;
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, kChannels);
        return swr_alloc_set_opts2(&resampler_.it, &stereo, AV_SAMPLE_FMT_S16, kSampleRate, &first.ch_layout,
                                   static_cast<AVSampleFormat>(first.format), first.sample_rate, 0, nullptr) == 0 &&
               swr_init(resampler_.it) == 0;
    }

    Held<SwrContext, swr_free> resampler_;
    int channels_ = 0;
};

Samples decodeStream(AVFormatContext& file, const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    const Held<AVCodecContext, avcodec_free_context> decoder(avcodec_alloc_context3(codec));
    if (!codec || avcodec_parameters_to_context(decoder.it, stream.codecpar) < 0 ||
        avcodec_open2(decoder.it, codec, nullptr) < 0) {
        return {};
    }

    const Held<AVPacket, av_packet_free> packet(av_packet_alloc());
    const Held<AVFrame, av_frame_free> frame(av_frame_alloc());
    Converter converter;
    // One packet may yield no frame or several, so frames are fetched until the decoder has no
    // more. Null in place of a packet tells it that the stream has ended.
    const auto decode = [&](const AVPacket* data) {
        bool sound = avcodec_send_packet(decoder.it, data) == 0;
        while (sound && avcodec_receive_frame(decoder.it, frame.it) == 0) sound = converter.append(frame.it);
        return sound;
    };
    for (; av_read_frame(&file, packet.it) == 0; av_packet_unref(packet.it)) {
        // Packets of other streams, such as a cover picture, are skipped. On the early return,
        // `packet` frees its data itself.
        if (packet->stream_index == stream.index && !decode(packet.it)) return {};
    }
    // The decoder must be emptied before the resampler, because its last frames still have to pass
    // through there.
    return decode(nullptr) && converter.append(nullptr) ? std::move(converter.samples) : Samples{};
}

}  // namespace

Samples decodeSound(const std::string& path) {
    static std::once_flag hushed;
    // The log level belongs to the whole process and several threads may decode at once, so it is
    // set just once.
    std::call_once(hushed, av_log_set_level, AV_LOG_QUIET);

    Held<AVFormatContext, avformat_close_input> file;
    // With "file:" in front, no path can be taken for a URL.
    if (avformat_open_input(&file.it, ("file:" + path).c_str(), nullptr, nullptr) != 0) return {};
    for (unsigned i = 0; i < file->nb_streams; ++i) {
        const AVStream& stream = *file->streams[i];
        if (stream.codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;

        Samples samples = decodeStream(*file.it, stream);
        // AAC pads its last frame, and only the container knows where the sound ends.
        if (stream.codecpar->codec_id == AV_CODEC_ID_AAC && stream.duration > 0) {
            const auto length = av_rescale_q(stream.duration, stream.time_base, {1, kSampleRate});
            // The length counts frames and the vector counts values. One second at a time base of
            // 1/48000 is a duration of 48000, which becomes 44100 frames or 88200 values. std::min
            // lets this shorten the sound but not stretch it.
            samples.resize(std::min(samples.size(), static_cast<std::size_t>(length) * kChannels));
        }
        // Cutting a vector keeps its memory, so the spare room is given back here.
        samples.shrink_to_fit();
        return samples;
    }
    return {};
}

}  // namespace engine
