/*
 * Encodes a synthetic movie, flat grey pictures under a red band plus an optional 440 Hz tone, and
 * muxes it into an ASF file. WriteCountingAsf opens the encoders before it creates the file and
 * writes the header, then feeds picture and sound frames in time order through Writer::Encode,
 * flushes both encoders and writes the trailer. One AVFrame and one AVPacket serve both streams in
 * turn, so each frame is fully set up again before it is sent. Failures return a message at once
 * and leave the cleanup to Writer's destructor.
 */
#include "tests/platform/dshow/MovieWriter.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace movietest {
namespace {

// Owns the FFmpeg objects except the two streams, which belong to the format context and go with
// it.
struct Writer {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;

  ~Writer() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (format) {
      // avformat_free_context does not close the output file, so pb has to be closed while the
      // context still exists.
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Sends one frame (null: flushes) and writes every packet that comes out.
  bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* input) {
    if (avcodec_send_frame(codec, input) < 0) return false;
    for (;;) {
      const int r = avcodec_receive_packet(codec, packet);
      // EAGAIN means the encoder wants another frame first, AVERROR_EOF that a flush has drained
      // it; both end the loop normally.
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      // The muxer may replace the stream's time base when it writes the header. With a millisecond
      // stream, picture 30 at 1001/30000 s per tick becomes 1001.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // This call takes over the packet's data and leaves the packet blank, so the next round can
      // reuse it without an unref.
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }
};

}  // namespace

std::string WriteCountingAsf(const std::string& path, const CountingMovie& m) {
  Writer w;
  if (avformat_alloc_output_context2(&w.format, nullptr, "asf", path.c_str()) < 0) return "no asf muxer";
  const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_WMV2);
  const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
  if (!videoCodec || (m.sound && !audioCodec)) return "no wmv2 or wmav2 encoder";

  w.videoStream = avformat_new_stream(w.format, nullptr);
  w.video = avcodec_alloc_context3(videoCodec);
  w.video->width = m.width;
  w.video->height = m.height;
  w.video->pix_fmt = AV_PIX_FMT_YUV420P;
  w.video->time_base = AVRational{m.rateDen, m.rateNum};
  w.video->framerate = AVRational{m.rateNum, m.rateDen};
  w.video->gop_size = 12;
  w.video->flags |= AV_CODEC_FLAG_QSCALE;
  w.video->global_quality = FF_QP2LAMBDA * 2;
  // Has to be set before avcodec_open2, so that the codec headers land in the extradata copied to
  // codecpar below.
  if (w.format->oformat->flags & AVFMT_GLOBALHEADER) w.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(w.video, videoCodec, nullptr) < 0) return "wmv2 encoder refused";
  avcodec_parameters_from_context(w.videoStream->codecpar, w.video);
  w.videoStream->time_base = w.video->time_base;

  if (m.sound) {
    w.audioStream = avformat_new_stream(w.format, nullptr);
    w.audio = avcodec_alloc_context3(audioCodec);
    w.audio->sample_rate = 44100;
    w.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    w.audio->bit_rate = 128000;
    av_channel_layout_default(&w.audio->ch_layout, 2);
    w.audio->time_base = AVRational{1, 44100};
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER) w.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(w.audio, audioCodec, nullptr) < 0) return "wmav2 encoder refused";
    avcodec_parameters_from_context(w.audioStream->codecpar, w.audio);
    w.audioStream->time_base = w.audio->time_base;
  }

  if (avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return "cannot create " + path;
  if (avformat_write_header(w.format, nullptr) < 0) return "asf header not written";
  w.frame = av_frame_alloc();
  w.packet = av_packet_alloc();

  // The sound's frames interleave with the pictures by time.
  const int64_t totalSamples = int64_t{m.frames} * m.rateDen * 44100 / m.rateNum;
  int64_t samplesDone = 0;
  // Sends whole chunks, so it may run past the target. With 2048-sample chunks and the default
  // rate, picture 0 needs 1471 samples and gets 2048, picture 1 needs 2942 and brings the total to
  // 4096.
  auto writeSoundUntil = [&](int64_t until) {
    const int chunk = w.audio->frame_size > 0 ? w.audio->frame_size : 1024;
    while (samplesDone < until && samplesDone < totalSamples) {
      av_frame_unref(w.frame);
      w.frame->format = AV_SAMPLE_FMT_FLTP;
      w.frame->nb_samples = chunk;
      w.frame->sample_rate = 44100;
      av_channel_layout_copy(&w.frame->ch_layout, &w.audio->ch_layout);
      if (av_frame_get_buffer(w.frame, 0) < 0) return false;
      for (int c = 0; c < 2; ++c) {
        float* out = reinterpret_cast<float*>(w.frame->data[c]);
        for (int i = 0; i < chunk; ++i)
          out[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(samplesDone + i) / 44100));
      }
      w.frame->pts = samplesDone;
      samplesDone += chunk;
      if (!w.Encode(w.audio, w.audioStream, w.frame)) return false;
    }
    return true;
  };

  for (int n = 0; n < m.frames; ++n) {
    if (m.sound && !writeSoundUntil(int64_t{n + 1} * m.rateDen * 44100 / m.rateNum)) return "sound not encoded";
    av_frame_unref(w.frame);
    w.frame->format = AV_PIX_FMT_YUV420P;
    w.frame->width = m.width;
    w.frame->height = m.height;
    if (av_frame_get_buffer(w.frame, 0) < 0) return "no frame buffer";
    // Runs from 16 to 208 in steps of 8, then wraps: picture 24 is 208 and picture 25 is 16 again.
    const int grey = 16 + (n % 25) * 8;
    for (int y = 0; y < m.height; ++y)
      std::memset(w.frame->data[0] + y * w.frame->linesize[0], y < 16 ? 81 : grey, static_cast<size_t>(m.width));
    // The chroma planes have half the rows and columns, so the 16-row band covers 8 rows here. 128
    // is neutral, which leaves the rest grey.
    for (int y = 0; y < m.height / 2; ++y) {
      std::memset(w.frame->data[1] + y * w.frame->linesize[1], y < 8 ? 90 : 128, static_cast<size_t>(m.width / 2));
      std::memset(w.frame->data[2] + y * w.frame->linesize[2], y < 8 ? 240 : 128, static_cast<size_t>(m.width / 2));
    }
    w.frame->pts = n;
    if (!w.Encode(w.video, w.videoStream, w.frame)) return "picture not encoded";
  }
  if (!w.Encode(w.video, w.videoStream, nullptr)) return "video not flushed";
  if (m.sound && (!writeSoundUntil(totalSamples) || !w.Encode(w.audio, w.audioStream, nullptr))) return "sound not flushed";
  if (av_write_trailer(w.format) < 0) return "asf trailer not written";
  return "";
}

}  // namespace movietest
