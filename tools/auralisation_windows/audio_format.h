#pragma once

// The sound the auralisation plays and records: 16-bit samples.

#include <QAudioFormat>

inline QAudioFormat SixteenBitFormat(int sampleRate, int channels)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}
