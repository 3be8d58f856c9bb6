#!/usr/bin/env python3
"""Remakes the five built-in recordings of auralisation in data/recordings: mono 16-bit
PCM at 44.1 kHz, a few seconds each. White and pink noise are generated, the tapping
machine and the rain synthesised, and the speech spoken by espeak-ng
(scripts/install-dependencies.sh --recordings installs it). Random numbers are seeded,
so the noises come out the same every time."""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
SECONDS = 3.0
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "recordings")


def write(name, samples):
    """Scales to a peak of -1 dBFS and writes a mono 16-bit file."""
    peak = max(abs(s) for s in samples) or 1.0
    scale = 0.89 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(os.path.join(FOLDER, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def white_noise(rng, count):
    return [rng.gauss(0.0, 1.0) for _ in range(count)]


def pink_noise(rng, count):
    # A sum of first-order low-passes whose corners are spread over the audio band
    # approximates the fall of 3 dB per octave.
    poles = [(0.99886, 0.0555179), (0.99332, 0.0750759), (0.96900, 0.1538520),
             (0.86650, 0.3104856), (0.55000, 0.5329522), (-0.7616, -0.0168980)]
    state = [0.0] * len(poles)
    last = 0.0
    out = []
    for _ in range(count):
        white = rng.gauss(0.0, 1.0)
        for i, (a, b) in enumerate(poles):
            state[i] = a * state[i] + b * white
        out.append(sum(state) + last + 0.5362 * white)
        last = 0.115926 * white
    return out


def tapping_machine(rng, count):
    # Five steel hammers falling in turn, ten blows a second: each blow a sharp broadband
    # click on the floor and the ring of the floor's lowest modes.
    out = [0.0] * count
    modes = [(55.0, 0.060, 1.0), (92.0, 0.045, 0.8), (148.0, 0.030, 0.6), (230.0, 0.020, 0.45),
             (410.0, 0.012, 0.3), (760.0, 0.008, 0.2)]
    blow_length = int(0.09 * RATE)
    for blow in range(int(count / (0.1 * RATE))):
        start = int(blow * 0.1 * RATE)
        strength = 1.0 + 0.08 * rng.uniform(-1, 1)
        phases = [rng.uniform(0, 2 * math.pi) for _ in modes]
        for n in range(min(blow_length, count - start)):
            t = n / RATE
            click = rng.gauss(0.0, 1.0) * math.exp(-t / 0.0015) * 1.5
            ring = sum(a * math.exp(-t / tau) * math.sin(2 * math.pi * f * t + p)
                       for (f, tau, a), p in zip(modes, phases))
            out[start + n] += strength * (click + ring)
    return out


def rain(rng, count):
    # Drops striking a roof at random, several hundred a second, each a short damped burst
    # whose size varies widely, over a soft bed of distant rain.
    out = [0.0] * count
    drops_per_second = 600
    for _ in range(int(drops_per_second * count / RATE)):
        start = rng.randrange(count)
        size = rng.expovariate(1.0)
        tau = 0.0008 + 0.004 * rng.random()
        freq = rng.uniform(800, 6000)
        for n in range(min(int(8 * tau * RATE), count - start)):
            t = n / RATE
            out[start + n] += size * math.exp(-t / tau) * (
                math.sin(2 * math.pi * freq * t) + 0.5 * rng.gauss(0.0, 1.0))
    bed = pink_noise(rng, count)
    bed_peak = max(abs(s) for s in bed)
    drop_peak = max(abs(s) for s in out)
    return [d + 0.15 * drop_peak * b / bed_peak for d, b in zip(out, bed)]


def speech():
    espeak = shutil.which("espeak-ng")
    if not espeak:
        sys.exit("espeak-ng is missing: run scripts/install-dependencies.sh --recordings")
    text = "Can you hear me through the wall? This is how a voice sounds in the next room."
    with tempfile.TemporaryDirectory() as folder:
        spoken = os.path.join(folder, "speech.wav")
        subprocess.run([espeak, "-v", "en", "-s", "160", "-w", spoken, text], check=True)
        with wave.open(spoken, "rb") as source:
            rate = source.getframerate()
            raw = source.readframes(source.getnframes())
    samples = [s / 32768.0 for s in struct.unpack("<%dh" % (len(raw) // 2), raw)]
    # Linear interpolation up to 44.1 kHz: the voice holds nothing above the old Nyquist.
    step = rate / RATE
    resampled = []
    for n in range(int((len(samples) - 1) / step)):
        x = n * step
        i = int(x)
        resampled.append(samples[i] + (samples[i + 1] - samples[i]) * (x - i))
    # Silence at both ends is cut, and the speech padded to at least three seconds.
    threshold = 0.01 * max(abs(s) for s in resampled)
    first = next(i for i, s in enumerate(resampled) if abs(s) > threshold)
    last = len(resampled) - next(i for i, s in enumerate(reversed(resampled)) if abs(s) > threshold)
    body = resampled[max(0, first - 2000):last + 2000]
    minimum = int(SECONDS * RATE)
    return body + [0.0] * max(0, minimum - len(body))


def main():
    os.makedirs(FOLDER, exist_ok=True)
    count = int(SECONDS * RATE)
    write("white_noise", white_noise(random.Random(1), count))
    write("pink_noise", pink_noise(random.Random(2), count))
    write("tapping_noise", tapping_machine(random.Random(3), count))
    write("rain_noise", rain(random.Random(4), count))
    write("speech", speech())


if __name__ == "__main__":
    main()
